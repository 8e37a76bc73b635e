#pragma once
// The one seam through which every message box of the program is shown. The user
// interface installs a presenter that shows real message boxes; tests install a
// scripted presenter that records what was shown and answers, so nothing blocks.

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tessaro {

// The product's name: the default title of message boxes that give none and the key
// of the per-user settings store.
inline constexpr const char* kApplicationTitle = "Tessaro";

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgAnswer { OK, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string prompt;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    std::string title;  // empty: the application title
};

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual MsgAnswer Show(const MessageBoxRequest& request) = 0;
};

// Installs the presenter; returns the one it replaces. With none installed, message
// boxes are recorded by a silent presenter that answers with the first button.
std::shared_ptr<MessagePresenter> SetMessagePresenter(std::shared_ptr<MessagePresenter> presenter);
std::shared_ptr<MessagePresenter> CurrentMessagePresenter();

// Shows a message box through the installed presenter. An empty title becomes the
// application title.
MsgAnswer MsgBox(const std::string& prompt, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                 const std::string& title = "");

// Records every box and answers from a queue; when the queue is empty it answers with
// the box's first button (OK or Yes).
class ScriptedMessages : public MessagePresenter {
public:
    std::vector<MessageBoxRequest> shown;
    std::deque<MsgAnswer> answers;

    MsgAnswer Show(const MessageBoxRequest& request) override;
    // The prompts shown so far, in order.
    std::vector<std::string> Prompts() const;
    // The last prompt shown, or "" when none was.
    std::string Last() const;
    void Clear() { shown.clear(); }
};

// Installs a ScriptedMessages for the lifetime of the guard and restores the previous
// presenter afterwards.
class ScopedScriptedMessages {
public:
    ScopedScriptedMessages();
    ~ScopedScriptedMessages();
    ScopedScriptedMessages(const ScopedScriptedMessages&) = delete;
    ScopedScriptedMessages& operator=(const ScopedScriptedMessages&) = delete;
    ScriptedMessages& operator*() { return *script_; }
    ScriptedMessages* operator->() { return script_.get(); }

private:
    std::shared_ptr<ScriptedMessages> script_;
    std::shared_ptr<MessagePresenter> previous_;
};

} // namespace tessaro
