/*
 * Holds the one installed message presenter in a function-local shared pointer and sends every
 * MsgBox through it. Until a presenter is installed, or after a null one is set, a fresh
 * ScriptedMessages records the boxes silently; the scoped guard swaps one in and later puts the
 * previous presenter back.
 */
#include "platform/MessageSeam.h"

namespace tessaro {

namespace {
std::shared_ptr<MessagePresenter>& installed() {
    static std::shared_ptr<MessagePresenter> presenter = std::make_shared<ScriptedMessages>();
    return presenter;
}
}  // namespace

std::shared_ptr<MessagePresenter> SetMessagePresenter(std::shared_ptr<MessagePresenter> presenter) {
    auto previous = installed();
    // A null presenter installs a new, empty recorder instead of an empty slot, so MsgBox never
    // calls through null; the prompts of any earlier recorder are not carried over.
    installed() = presenter ? std::move(presenter) : std::make_shared<ScriptedMessages>();
    return previous;
}

std::shared_ptr<MessagePresenter> CurrentMessagePresenter() { return installed(); }

MsgAnswer MsgBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    MessageBoxRequest r{prompt, buttons, icon, title.empty() ? std::string(kApplicationTitle) : title};
    auto presenter = installed();  // keep it alive while it shows
    return presenter->Show(r);
}

MsgAnswer ScriptedMessages::Show(const MessageBoxRequest& request) {
    // The request is recorded before answering, so boxes answered from the queue and boxes
    // answered by default both appear in shown.
    shown.push_back(request);
    if (!answers.empty()) {
        MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Yes for YesNo and YesNoCancel; OK for OK and OKCancel.
    switch (request.buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
        default: return MsgAnswer::OK;
    }
}

std::vector<std::string> ScriptedMessages::Prompts() const {
    std::vector<std::string> out;
    for (const auto& r : shown) out.push_back(r.prompt);
    return out;
}

std::string ScriptedMessages::Last() const { return shown.empty() ? std::string() : shown.back().prompt; }

// script_ is declared before previous_, so it is constructed first and is the presenter handed to
// SetMessagePresenter.
ScopedScriptedMessages::ScopedScriptedMessages()
    : script_(std::make_shared<ScriptedMessages>()), previous_(SetMessagePresenter(script_)) {}

// Restores the presenter saved at construction, so nested guards must end in reverse order.
ScopedScriptedMessages::~ScopedScriptedMessages() { SetMessagePresenter(previous_); }

} // namespace tessaro
