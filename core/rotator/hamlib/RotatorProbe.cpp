#include "rotator/hamlib/RotatorProbe.h"

#include "base/Dispatcher.h"
#include "model/NumberText.h"
#include "rotator/hamlib/ControllerPlaceOf.h"
#include "rotator/hamlib/HamlibModels.h"
#include "rotator/hamlib/HamlibWorker.h"
#include "text/TextFormat.h"

#include <utility>

namespace quelvo::rotator {

namespace {

// The tenth the main window shows a bearing in.
constexpr int bearingDecimals = 1;

} // namespace

RotatorProbe::RotatorProbe(base::Dispatcher& window, const profile::Profile& profile,
                           const RotatorSettings& settings, Done done)
    : done_(std::move(done)) {
    if (const HamlibModel* model = FindHamlibModel(settings.model)) {
        modelName_ = model->maker + " " + model->name;
    }
    ControllerLink::Events events;
    events.opened = [this](const ControllerCaps& caps) { opened(caps); };
    events.position = [this](double azimuth) {
        finish(text::FormatText(text::TextId::hamlibProbePosition, modelName_,
                                model::FixedText(azimuth, bearingDecimals)));
    };
    events.failed = [this](const std::string& error) { fail(error); };
    worker_ = std::make_unique<HamlibWorker>(window, std::move(events));
    PlaceOrError place = ControllerPlaceOf(profile, settings);
    if (place.place) {
        worker_->open(*place.place);
        return;
    }
    // Told after the constructor, as the worker tells its own failures.
    window.post([alive = std::weak_ptr<bool>(alive_), this, error = std::move(place.error)] {
        if (alive.lock()) {
            fail(error);
        }
    });
}

RotatorProbe::~RotatorProbe() = default;

void RotatorProbe::opened(const ControllerCaps& caps) {
    if (caps.canReadPosition) {
        worker_->readPosition();
    } else {
        finish(text::FormatText(text::TextId::hamlibProbeNoPosition, modelName_));
    }
}

void RotatorProbe::fail(const std::string& error) {
    finish(modelName_.empty()
               ? error
               : text::FormatText(text::TextId::hamlibProbeFailed, modelName_, error));
}

void RotatorProbe::finish(const std::string& text) {
    worker_->close();
    if (done_) {
        std::exchange(done_, nullptr)(text);
    }
}

} // namespace quelvo::rotator
