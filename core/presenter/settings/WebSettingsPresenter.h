#pragma once
// What the web remote's settings dialog decides: the first values, the ranges of the numbers
// (the idle sign-out in minutes, kept in seconds), the file a browse button chooses, the API key
// a button makes and shows once, and OK offered only while the values are ones the server may
// start with and the password, when one is typed, is long enough and typed twice alike; the
// line under the fields says why not. The caller hashes the secrets, stores the values and
// restarts the server.
//
// Window's thread.

#include "dialog/DialogView.h"
#include "presenter/settings/WebSettingsChoice.h"
#include "text/TextId.h"

#include <functional>
#include <optional>
#include <string>

namespace quelvo::presenter {

class WebSettingsPresenter {
public:
    // The shell's file dialog: a file to open, titled title, starting from current; nothing
    // when cancelled.
    using ChooseFile =
        std::function<std::optional<std::string>(text::TextId title, const std::string& current)>;

    WebSettingsPresenter(dialog::DialogView& view, const web::WebSettings& values,
                         ChooseFile chooseFile);

    // The control `id` has a new value.
    void changed(int id);
    // A button of the dialog's own was pressed.
    void clicked(int id);
    // Why OK is refused, empty when it is not.
    std::string problem() const;
    bool isAcceptable() const { return problem().empty(); }
    WebSettingsChoice settings() const;

private:
    void showProblem();
    void browse(int edit, text::TextId title);

    dialog::DialogView& view_;
    web::WebSettings values_;
    ChooseFile chooseFile_;
    // The minutes first shown: while they stand, the stored seconds are kept as they were.
    int shownMinutes_ = 0;
    std::string apiKey_;
};

} // namespace quelvo::presenter
