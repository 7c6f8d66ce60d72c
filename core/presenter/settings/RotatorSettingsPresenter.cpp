#include "presenter/settings/RotatorSettingsPresenter.h"

#include "base/Trim.h"
#include "dialog/RotatorSettingsTemplate.h"
#include "model/DecimalText.h"
#include "model/NumberText.h"
#include "presenter/settings/SettingsLog.h"
#include "rotator/hamlib/PortKind.h"
#include "text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quelvo::presenter {

namespace id = dialog::rotatorId;

namespace {

constexpr std::array<int, 9> usualSpeeds{600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr double widestOffset = 360.0;
constexpr int offsetDecimals = 1;

// The usual speeds, and a stored one among them in its place when it is none of them.
std::vector<int> OfferedSpeeds(int stored) {
    std::vector<int> speeds(usualSpeeds.begin(), usualSpeeds.end());
    if (std::ranges::find(speeds, stored) == speeds.end()) {
        speeds.insert(std::ranges::upper_bound(speeds, stored), stored);
    }
    return speeds;
}

std::string Entry(const dialog::DialogView& view, int control) {
    return std::string(base::Trim(view.text(control), base::typedBlanks));
}

} // namespace

RotatorSettingsPresenter::RotatorSettingsPresenter(dialog::DialogView& view,
                                                   const rotator::RotatorSettings& values,
                                                   Choices choices, RotatorTester& tester)
    : view_(view), opened_(values), choices_(std::move(choices)), tester_(tester),
      speeds_(OfferedSpeeds(values.speed)) {
    view_.setChecked(id::unit, values.driver == rotator::Driver::unit);
    view_.setChecked(id::hamlib, values.driver == rotator::Driver::hamlib);

    if (std::ranges::find(choices_.models, values.model, &rotator::HamlibModel::number) !=
        choices_.models.end()) {
        chosen_ = values.model;
    }
    view_.setText(id::search, "");
    showModels();
    showChosen();

    std::vector<std::string> ports;
    std::string shownPort = values.port;
    for (const PortChoice& choice : choices_.ports) {
        ports.push_back(choice.shown);
        if (choice.name == values.port) {
            shownPort = choice.shown;
        }
    }
    view_.setItems(id::port, ports);
    view_.setText(id::port, shownPort);
    showPortKind();

    std::vector<std::string> speeds;
    for (const int speed : speeds_) {
        speeds.push_back(std::to_string(speed));
    }
    view_.setItems(id::speed, speeds);
    view_.setSelection(
        id::speed, static_cast<int>(std::ranges::find(speeds_, values.speed) - speeds_.begin()));

    view_.setText(id::offset, model::FixedText(values.offset, offsetDecimals));
    view_.setText(id::testResult, "");
    view_.setText(id::error, "");
    enableFields();
}

RotatorSettingsPresenter::~RotatorSettingsPresenter() {
    if (testRunning_) {
        tester_.cancel();
    }
}

void RotatorSettingsPresenter::changed(int control) {
    switch (control) {
    case id::unit:
    case id::hamlib:
        enableFields();
        break;
    case id::search:
        showModels();
        break;
    case id::models: {
        const int row = view_.selection(id::models);
        // A maker's heading chooses nothing: the model chosen stays, as it does while the
        // search hides it.
        if (!fillingModels_ && row >= 0 && row < static_cast<int>(rows_.size()) &&
            rows_[static_cast<std::size_t>(row)].model != 0) {
            chosen_ = rows_[static_cast<std::size_t>(row)].model;
            showChosen();
            showPortKind();
            enableFields();
        }
        break;
    }
    case id::port:
        showPortKind();
        enableFields();
        break;
    default:
        break;
    }
}

void RotatorSettingsPresenter::clicked(int control) {
    if (control == id::test) {
        startTest();
    }
}

bool RotatorSettingsPresenter::hamlibChosen() const {
    return view_.checked(id::hamlib);
}

std::string RotatorSettingsPresenter::portEntry() const {
    const std::string entry = Entry(view_, id::port);
    const auto listed = std::ranges::find(choices_.ports, entry, &PortChoice::shown);
    return listed == choices_.ports.end() ? entry : listed->name;
}

rotator::PortKind RotatorSettingsPresenter::portKind() const {
    return rotator::KindOfPort(chosen_, portEntry());
}

std::optional<double> RotatorSettingsPresenter::offsetEntry() const {
    const std::optional<double> offset = model::ParseDecimal(Entry(view_, id::offset));
    if (!offset || std::abs(*offset) > widestOffset) {
        return std::nullopt;
    }
    return offset;
}

std::optional<RotatorSettingsPresenter::Refusal> RotatorSettingsPresenter::refusal() const {
    if (chosen_ == 0) {
        return Refusal{id::models, std::string(text::Text(text::TextId::rotatorNoModel))};
    }
    const std::string port = portEntry();
    const rotator::PortKind kind = portKind();
    if (kind != rotator::PortKind::none && port.empty()) {
        return Refusal{id::port, std::string(text::Text(text::TextId::rotatorNoPort))};
    }
    if (kind == rotator::PortKind::networkHost && !rotator::SplitHostAndPort(port)) {
        return Refusal{id::port, text::FormatText(text::TextId::rotatorNeedsAddress, port)};
    }
    if (!offsetEntry()) {
        return Refusal{id::offset,
                       text::FormatText(text::TextId::rotatorBadOffset, Entry(view_, id::offset))};
    }
    return std::nullopt;
}

bool RotatorSettingsPresenter::accept() {
    return checkEntries();
}

bool RotatorSettingsPresenter::checkEntries() {
    const std::optional<Refusal> refused = hamlibChosen() ? refusal() : std::nullopt;
    view_.setText(id::error, refused ? refused->text : std::string());
    if (refused) {
        view_.focus(refused->field);
    }
    return !refused;
}

rotator::RotatorSettings RotatorSettingsPresenter::settings() const {
    rotator::RotatorSettings values = opened_;
    values.driver = hamlibChosen() ? rotator::Driver::hamlib : rotator::Driver::unit;
    if (chosen_ != 0) {
        values.model = chosen_;
    }
    if (std::string port = portEntry(); !port.empty()) {
        values.port = std::move(port);
    }
    const int speed = view_.selection(id::speed);
    if (speed >= 0 && speed < static_cast<int>(speeds_.size())) {
        values.speed = speeds_[static_cast<std::size_t>(speed)];
    }
    if (const std::optional<double> offset = offsetEntry()) {
        values.offset = *offset;
    }
    return values;
}

void RotatorSettingsPresenter::showModels() {
    rows_ = HamlibModelRows(choices_.models, view_.text(id::search));
    std::vector<std::string> texts;
    int chosenRow = -1;
    for (const ModelRow& row : rows_) {
        if (row.model == chosen_ && chosen_ != 0) {
            chosenRow = static_cast<int>(texts.size());
        }
        texts.push_back(row.text);
    }
    fillingModels_ = true;
    view_.setItems(id::models, texts);
    view_.setSelection(id::models, chosenRow);
    fillingModels_ = false;
}

void RotatorSettingsPresenter::showChosen() {
    const auto model = std::ranges::find(choices_.models, chosen_, &rotator::HamlibModel::number);
    view_.setText(id::chosen, model == choices_.models.end()
                                  ? std::string(text::Text(text::TextId::rotatorNoneChosen))
                                  : text::FormatText(text::TextId::rotatorChosen, model->maker,
                                                     model->name, model->number));
}

void RotatorSettingsPresenter::showPortKind() {
    std::string said;
    switch (portKind()) {
    case rotator::PortKind::none:
        said = text::Text(text::TextId::rotatorPortNone);
        break;
    case rotator::PortKind::serialDevice:
    case rotator::PortKind::networkHost:
        if (!portEntry().empty()) {
            said = text::Text(portKind() == rotator::PortKind::networkHost
                                  ? text::TextId::rotatorPortNetwork
                                  : text::TextId::rotatorPortSerial);
        }
        break;
    }
    view_.setText(id::portKind, said);
}

void RotatorSettingsPresenter::enableFields() {
    const bool hamlib = hamlibChosen();
    for (const int control :
         {id::search, id::models, id::chosen, id::portKind, id::offset, id::testResult}) {
        view_.enable(control, hamlib);
    }
    const rotator::PortKind kind = portKind();
    view_.enable(id::port, hamlib && kind != rotator::PortKind::none);
    // Only a serial line has a speed.
    view_.enable(id::speed, hamlib && kind == rotator::PortKind::serialDevice);
    view_.enable(id::test, hamlib && !testRunning_);
}

void RotatorSettingsPresenter::startTest() {
    if (testRunning_ || !hamlibChosen() || !checkEntries()) {
        return;
    }
    const rotator::RotatorSettings values = settings();
    base::log::Debug(settingsLog) << "rotator test: model " << values.model << " on "
                                  << values.port;
    testRunning_ = true;
    view_.setText(id::testResult, text::Text(text::TextId::rotatorTesting));
    enableFields();
    tester_.start(values, [this](const std::string& found) {
        testRunning_ = false;
        view_.setText(id::testResult, found);
        enableFields();
    });
}

RotatorSettingsPresenter::Choices OfferedRotatorChoices(const profile::Profile& profile) {
    return {rotator::HamlibRotatorModels(), PortChoices(profile)};
}

} // namespace quelvo::presenter
