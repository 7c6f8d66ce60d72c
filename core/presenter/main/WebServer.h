#pragma once
// The web remote's server as the main window starts and stops it and tells it what it shows.
// Every member runs on the window's thread.

#include "web/RemoteState.h"
#include "web/WebSettings.h"

#include <string>

namespace quelvo::presenter {

class WebServer {
public:
    virtual ~WebServer() = default;
    // Stops serving and drops every page; nothing when not serving.
    virtual void close() = 0;
    // False when the settings are refused or the address cannot be served; errorText() then
    // says why.
    virtual bool listen(const web::WebSettings& settings) = 0;
    virtual std::string errorText() const = 0;
    virtual void show(const web::RemoteState& state) = 0;
};

} // namespace quelvo::presenter
