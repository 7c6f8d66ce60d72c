#include "rotator/hamlib/HamlibModels.h"

#include "rotator/hamlib/HamlibLibrary.h"

#include <algorithm>
#include <hamlib/rotator.h>
#include <tuple>

namespace quelvo::rotator {

namespace {

std::string TextOrEmpty(const char* text) {
    return text != nullptr ? std::string(text) : std::string();
}

int AddModel(const struct rot_caps* caps, rig_ptr_t data) {
    auto& models = *static_cast<std::vector<HamlibModel>*>(data);
    models.push_back({static_cast<int>(caps->rot_model), TextOrEmpty(caps->mfg_name),
                      TextOrEmpty(caps->model_name)});
    // Hamlib goes on while the callback returns 1.
    return 1;
}

std::vector<HamlibModel> ListModels() {
    PrepareHamlib();
    std::vector<HamlibModel> models;
    rot_list_foreach(AddModel, &models);
    std::sort(models.begin(), models.end(), [](const HamlibModel& a, const HamlibModel& b) {
        return std::tie(a.maker, a.name, a.number) < std::tie(b.maker, b.name, b.number);
    });
    return models;
}

} // namespace

const std::vector<HamlibModel>& HamlibRotatorModels() {
    static const std::vector<HamlibModel> models = ListModels();
    return models;
}

const HamlibModel* FindHamlibModel(int number) {
    const auto& models = HamlibRotatorModels();
    const auto found =
        std::find_if(models.begin(), models.end(),
                     [number](const HamlibModel& model) { return model.number == number; });
    return found != models.end() ? &*found : nullptr;
}

} // namespace quelvo::rotator
