// The batch of updates for the page, the paints it waits for, and the listeners of the page's
// events; and the entry by which the page's events reach the program.
#include "platform/widgets/web/page_link.h"

#include "platform/runtime/number_settings.h"

#include <emscripten/bind.h>

#include <map>
#include <string>
#include <utility>

using emscripten::val;

namespace {

TPageHandle lastHandle = 0;
std::map<TPageHandle, std::function<void()>> paints;
std::map<TPageHandle, std::function<void(const val&)>> listeners;

// Made on first use, once the page's script objects can be.
val& Batch() {
    static val batch = val::array();
    return batch;
}

void Post(const val& answer) {
    // A paint may queue further updates, which go in the same batch.
    while (!paints.empty()) {
        auto paint = std::move(paints.begin()->second);
        paints.erase(paints.begin());
        paint();
    }
    val message = val::object();
    message.set("updates", Batch());
    message.set("answer", answer);
    val::global("postMessage")(message);
    Batch() = val::array();
}

// Everything the page tells the program; each event is answered by one batch, which tells the
// page that the event has been handled, so that it takes input again after a click.
void DispatchPageEvent(const val& event) {
    const std::string type = event["type"].as<std::string>();
    if (type == "numberSettings") {
        SetDecimalSeparator(event["decimalSeparator"].as<std::string>());
    } else {
        const auto listener = listeners.find(event["handle"].as<TPageHandle>());
        if (listener != listeners.end()) {
            const auto listen = listener->second; // the listener may stop listening
            listen(event);
        }
    }
    Post(event["serial"]);
}

} // namespace

EMSCRIPTEN_BINDINGS(page_link) {
    emscripten::function("dispatchPageEvent", &DispatchPageEvent);
}

TPageHandle NewPageHandle() {
    return ++lastHandle;
}

void SendToPage(const val& update) {
    Batch().call<void>("push", update);
}

val PageUpdate(const char* op, TPageHandle handle) {
    val update = val::object();
    update.set("op", op);
    update.set("handle", handle);
    return update;
}

void PaintBeforePosting(TPageHandle handle, std::function<void()> paint) {
    paints.try_emplace(handle, std::move(paint));
}

void ListenToPage(TPageHandle handle, std::function<void(const val&)> listener) {
    listeners[handle] = std::move(listener);
}

void StopListening(TPageHandle handle) {
    listeners.erase(handle);
    paints.erase(handle);
}

void PostToPage() {
    Post(val::null());
}
