#pragma once
// What the rotator dialog decides: the driver and the fields it enables, the model list that
// the search filters and the model chosen in it, which kind of port Hamlib opens for the model
// at the text typed (a serial model takes an IPv4 address with a port as a network address),
// the speeds offered, the test with the values as they stand, the refusals at OK with the field
// they name, and the values OK hands back. The caller stores them and puts the driver into
// force; the dialog writes nothing.
//
// Window's thread.

#include "dialog/DialogView.h"
#include "presenter/settings/HamlibModelRows.h"
#include "presenter/settings/PortChoices.h"
#include "presenter/settings/RotatorTester.h"
#include "rotator/RotatorSettings.h"
#include "rotator/hamlib/HamlibModels.h"
#include "rotator/hamlib/PortKind.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::presenter {

class RotatorSettingsPresenter {
public:
    // What the lists offer: Hamlib's models in its order and the system's serial ports.
    struct Choices {
        std::span<const rotator::HamlibModel> models;
        std::vector<PortChoice> ports;
    };

    // Fills the view with the stored values. The tester must outlive the presenter.
    RotatorSettingsPresenter(dialog::DialogView& view, const rotator::RotatorSettings& values,
                             Choices choices, RotatorTester& tester);
    // A test still running is dropped.
    ~RotatorSettingsPresenter();
    RotatorSettingsPresenter(const RotatorSettingsPresenter&) = delete;
    RotatorSettingsPresenter& operator=(const RotatorSettingsPresenter&) = delete;

    // The control `id` has a new value.
    void changed(int id);
    // A button other than OK and Cancel was pressed.
    void clicked(int id);
    // OK: true when the entries are sound or the unit is chosen; else says why in the dialog,
    // puts the focus on the field and returns false.
    bool accept();
    // The values as entered; a Hamlib field that is not sound keeps the value it opened with.
    rotator::RotatorSettings settings() const;
    bool testRunning() const { return testRunning_; }

private:
    struct Refusal {
        int field;
        std::string text;
    };

    bool hamlibChosen() const;
    std::string portEntry() const;
    rotator::PortKind portKind() const;
    std::optional<double> offsetEntry() const;
    std::optional<Refusal> refusal() const;
    // Says why the entries are refused, or clears the reason; true when they are sound.
    bool checkEntries();
    void showModels();
    void showChosen();
    void showPortKind();
    void enableFields();
    void startTest();

    dialog::DialogView& view_;
    const rotator::RotatorSettings opened_;
    const Choices choices_;
    RotatorTester& tester_;
    std::vector<ModelRow> rows_;
    std::vector<int> speeds_;
    // The model chosen, kept while the search hides it; 0 for none.
    int chosen_ = 0;
    // The list is being refilled: a view may tell of its selection meanwhile.
    bool fillingModels_ = false;
    bool testRunning_ = false;
};

// What the dialog offers on this system: the linked Hamlib's models and the profile's ports.
RotatorSettingsPresenter::Choices OfferedRotatorChoices(const profile::Profile& profile);

} // namespace quelvo::presenter
