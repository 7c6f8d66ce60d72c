#include "net/udp/XmlElement.h"

#include "base/Trim.h"

namespace quelvo::net {

namespace {

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The element starting at the cursor, its closing tag included.
    bool element(XmlElement& out, int levelsLeft) {
        if (levelsLeft == 0) {
            return fail("elements nested too deep");
        }
        if (!take('<')) {
            return fail("an element was expected");
        }
        const std::size_t start = at_;
        while (at_ < text_.size() && IsNameChar(text_[at_])) {
            ++at_;
        }
        out.name = text_.substr(start, at_ - start);
        if (out.name.empty()) {
            return fail("an element without a name");
        }
        if (!take('>')) {
            return fail("a tag with attributes or cut short");
        }
        skipBlanks();
        if (startsChild()) {
            while (startsChild()) {
                out.children.emplace_back();
                if (!element(out.children.back(), levelsLeft - 1)) {
                    return false;
                }
                skipBlanks();
            }
        } else {
            const std::size_t textStart = at_;
            while (at_ < text_.size() && text_[at_] != '<') {
                ++at_;
            }
            out.text =
                base::Trim(text_.substr(textStart, at_ - textStart), base::spaceTabAndLineEnds);
            if (startsChild()) {
                return fail("text beside elements");
            }
        }
        return closing(out.name);
    }

    bool end() {
        skipBlanks();
        return at_ == text_.size() || fail("more after the element");
    }

    void skipBlanks() {
        at_ = text_.size() - base::TrimStart(text_.substr(at_), base::spaceTabAndLineEnds).size();
    }

    std::string error;

private:
    bool startsChild() const {
        return at_ + 1 < text_.size() && text_[at_] == '<' && text_[at_ + 1] != '/';
    }

    bool closing(std::string_view name) {
        if (!take('<') || !take('/') || text_.substr(at_, name.size()) != name) {
            return fail("an element not closed");
        }
        at_ += name.size();
        return take('>') || fail("an element not closed");
    }

    bool take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool fail(const char* why) {
        error = why;
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

XmlParse ParseXmlElement(std::string_view text, int maxDepth, std::size_t maxBytes) {
    if (text.size() > maxBytes) {
        return XmlParse{{}, "longer than " + std::to_string(maxBytes) + " bytes"};
    }
    Reader reader(text);
    XmlParse parsed;
    reader.skipBlanks();
    if (!reader.element(parsed.root, maxDepth) || !reader.end()) {
        return XmlParse{{}, reader.error};
    }
    return parsed;
}

} // namespace quelvo::net
