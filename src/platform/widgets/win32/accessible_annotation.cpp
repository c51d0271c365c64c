// Annotations through the system's accessibility property service.
#include "platform/widgets/win32/accessible_annotation.h"

#include "platform/widgets/win32/wide_text.h"

#include <oleacc.h>

#include <string>

namespace {

// The window's own object, as against its frame; the service takes the negative id unsigned.
const DWORD kClient = static_cast<DWORD>(OBJID_CLIENT);

// The service, for one call; none where the system has none to give.
class TPropertyService {
public:
    TPropertyService() {
        CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         reinterpret_cast<void**>(&service_));
    }
    ~TPropertyService() {
        if (service_)
            service_->Release();
    }
    TPropertyService(const TPropertyService&) = delete;
    TPropertyService& operator=(const TPropertyService&) = delete;

    IAccPropServices* operator->() const { return service_; }
    explicit operator bool() const { return service_ != nullptr; }

private:
    IAccPropServices* service_ = nullptr;
};

void Annotate(HWND window, const MSAAPROPID& property, std::string_view text) {
    TPropertyService service;
    if (!service)
        return;
    if (text.empty())
        service->ClearHwndProps(window, kClient, CHILDID_SELF, &property, 1);
    else
        service->SetHwndPropStr(window, kClient, CHILDID_SELF, property, ToWide(text).c_str());
}

} // namespace

void AnnotateName(HWND window, std::string_view name) {
    Annotate(window, PROPID_ACC_NAME, name);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void AnnotateDescription(HWND window, std::string_view description) {
    Annotate(window, PROPID_ACC_DESCRIPTION, description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void AnnotateAsGraphic(HWND window) {
    TPropertyService service;
    if (!service)
        return;
    VARIANT role;
    VariantInit(&role);
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_GRAPHIC;
    service->SetHwndProp(window, kClient, CHILDID_SELF, PROPID_ACC_ROLE, role);
}

void ClearAnnotations(HWND window) {
    TPropertyService service;
    if (!service)
        return;
    const MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};
    service->ClearHwndProps(window, kClient, CHILDID_SELF, properties, 3);
}
