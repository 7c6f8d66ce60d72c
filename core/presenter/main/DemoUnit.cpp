#include "presenter/main/DemoUnit.h"

#include "link/PortTable.h"
#include "profile/ProfileKeys.h"

namespace quelvo::presenter {

DemoPort StartDemoPort(const LaunchOptions& options, const profile::SettingsReader& settings) {
    DemoPort demo;
    if (!options.simulate) {
        return demo;
    }
    std::string whyNot;
    demo.unit = sim::StartDemoUnit(options.simulateBent, whyNot);
    if (!demo.unit) {
        demo.error = "quelvo: no simulated unit: " + whyNot + "\n";
        return demo;
    }
    // The port that start-up opens: [Settings] com_p counts from 0 for COM1.
    demo.portName = link::PortName(settings.readInt(profile::keys::comPort) + 1);
    demo.device = demo.unit->devicePath();
    return demo;
}

} // namespace quelvo::presenter
