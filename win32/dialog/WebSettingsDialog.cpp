#include "win32/dialog/WebSettingsDialog.h"

#include "base/WideText.h"
#include "dialog/WebSettingsTemplate.h"
#include "presenter/settings/WebSettingsPresenter.h"
#include "text/Texts.h"
#include "win32/dialog/PresenterDialog.h"

#include <commdlg.h>
#include <filesystem>

namespace quelvo::win32 {

namespace {

// The system's dialog for a file to open, titled title, starting in the folder of current;
// nothing when cancelled. Its owner is the window active now: the dialog whose button opened it.
std::optional<std::string> ChoosePemFile(text::TextId title, const std::string& current) {
    // Pairs of a name and its patterns, each ended by a NUL, the list by another.
    std::wstring filter = base::WideFromUtf8(text::Text(text::TextId::webPemFiles));
    filter += L" (*.pem;*.crt;*.key)";
    filter.push_back(L'\0');
    filter += L"*.pem;*.crt;*.key";
    filter.push_back(L'\0');
    filter += L"*.*";
    filter.push_back(L'\0');
    filter += L"*.*";
    filter.push_back(L'\0');
    const std::wstring caption = base::WideFromUtf8(text::Text(title));
    const std::wstring folder =
        std::filesystem::path(base::WideFromUtf8(current)).parent_path().wstring();
    std::wstring file(MAX_PATH, L'\0');
    OPENFILENAMEW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = GetActiveWindow();
    choice.lpstrFilter = filter.c_str();
    choice.lpstrFile = file.data();
    choice.nMaxFile = static_cast<DWORD>(file.size());
    choice.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    choice.lpstrTitle = caption.c_str();
    choice.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&choice)) {
        return std::nullopt;
    }
    file.resize(file.find(L'\0'));
    return base::Utf8FromWide(file);
}

} // namespace

std::optional<presenter::WebSettingsChoice> ChooseWebSettings(HWND owner,
                                                              const web::WebSettings& current) {
    // OK is offered only while the entries are acceptable; Enter is refused likewise.
    return ChooseSettings<presenter::WebSettingsPresenter>(
        owner, dialog::webSettingsTemplate,
        [](const presenter::WebSettingsPresenter& presenter) { return presenter.isAcceptable(); },
        current, presenter::WebSettingsPresenter::ChooseFile(ChoosePemFile));
}

} // namespace quelvo::win32
