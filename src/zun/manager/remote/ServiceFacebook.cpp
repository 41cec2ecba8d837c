#include "zun/manager/remote/ServiceFacebook.h"

#include "utils/Debug.h"
#include "zun/manager/SaveManager.h"

namespace zun {

void ServiceFacebook::login(bool) {
    utils::Debug::log("The social network is not supported on this device.");
}

void ServiceFacebook::logout() {}

bool ServiceFacebook::isFBAutenticated() {
    return false;
}

void ServiceFacebook::getUserProfile() {}

void ServiceFacebook::checkProgressOnBackend(std::function<void()> callback) {
    SaveManager::instance().loadDataFromBackend(std::move(callback));
}

void ServiceFacebook::initAfterLogin() {}

void ServiceFacebook::share(std::string_view, int) {}

void ServiceFacebook::graph(std::string_view) {}

void ServiceFacebook::graphGiveLive() {}

void ServiceFacebook::inviteFriends() {}

void ServiceFacebook::sendRequest(std::string_view, bool) {}

void ServiceFacebook::askRequest(std::string_view) {}

} // namespace zun
