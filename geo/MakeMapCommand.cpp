#include "geo/MakeMapCommand.h"

#include <string_view>

namespace quelvo::geo {

bool IsMakeMapCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--make-map") {
            return true;
        }
    }
    return false;
}

int RunMakeMap(int, char**) {
    return 2;
}

} // namespace quelvo::geo
