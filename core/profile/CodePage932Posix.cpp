#include "profile/CodePage932.h"

#include <cerrno>
#include <iconv.h>

namespace quelvo::profile {
namespace {

// One code page 932 byte or pair becomes at most three UTF-8 bytes.
constexpr std::size_t maxUtf8PerSourceByte = 3;

class Cp932Decoder {
public:
    Cp932Decoder() : cd_(iconv_open("UTF-8", "CP932")) {}
    ~Cp932Decoder() {
        if (valid()) {
            iconv_close(cd_);
        }
    }
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::string decode(std::string_view text) const {
        std::string out(text.size() * maxUtf8PerSourceByte, '\0');
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        std::string result;
        while (inLeft > 0) {
            if (iconv(cd_, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) {
                break;
            }
            // EILSEQ or a truncated pair at the end: mark the byte and go on after it.
            result.append(out.data(), outPtr);
            result.append(utf8ReplacementCharacter);
            ++in;
            --inLeft;
            outPtr = out.data();
            outLeft = out.size();
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        result.append(out.data(), outPtr);
        return result;
    }

private:
    iconv_t cd_;
};

// Without the converter every byte outside ASCII is marked, which still yields valid UTF-8.
std::string MarkNonAscii(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x80) {
            result.push_back(c);
        } else {
            result.append(utf8ReplacementCharacter);
        }
    }
    return result;
}

} // namespace

std::string DecodeCodePage932(std::string_view text) {
    const Cp932Decoder decoder;
    return decoder.valid() ? decoder.decode(text) : MarkNonAscii(text);
}

} // namespace quelvo::profile
