#include "presenter/main/AboutText.h"

#include "presenter/main/ProgramInfo.h"
#include "text/TextFormat.h"
#include "text/Texts.h"

namespace quelvo::presenter {

std::string AboutVersionText() {
    const std::string name(programName);
    const std::string version(programVersion);
    return text::FormatText(text::TextId::aboutVersion, name.c_str(), version.c_str());
}

} // namespace quelvo::presenter
