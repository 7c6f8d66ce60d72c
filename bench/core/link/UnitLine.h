#pragma once
// The interface unit's end of a serial line, for the benchmark that plays the unit: it writes
// the unit's replies there, and the link under test opens the other end as the port named by
// portNumber (the profile's com_p), through portDevice when that is not empty.
// POSIX: a pseudo-terminal of its own. Windows: COM8, joined to COM9 by a null-modem cable
// (bench/win32/link-bench.sh makes one under Wine).

#include <filesystem>
#include <memory>
#include <string_view>

namespace quelvo::bench {

class UnitLine {
public:
    UnitLine(); // exits with a message when there is no line
    ~UnitLine();
    UnitLine(const UnitLine&) = delete;
    UnitLine& operator=(const UnitLine&) = delete;

    int portNumber() const;
    std::filesystem::path portDevice() const;
    // All of it, or exits with a message.
    void write(std::string_view bytes);

private:
    struct Ends;
    std::unique_ptr<Ends> ends_;
};

// The CPU time of the whole process so far, user and system.
double ProcessCpuSeconds();

} // namespace quelvo::bench
