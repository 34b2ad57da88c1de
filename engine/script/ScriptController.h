#pragma once

#include "core/Properties.h"
#include "core/Ref.h"
#include "platform/Input.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct lua_State;

namespace gameplay {

/// Owns the one Lua state, loads the game's scripts and calls their callbacks. `initialize` and the calls throw
/// `Error`, with a traceback, if a script fails.
class ScriptController {
public:
    ScriptController() = default;
    ~ScriptController();
    ScriptController(const ScriptController&) = delete;
    ScriptController& operator=(const ScriptController&) = delete;

    /// The current game's.
    static ScriptController& current();

    /// Opens Lua and its standard libraries, calls `registerClasses`, and then loads the scripts of `callbacks`, whose
    /// entries have the form `update = file.lua#function`.
    void initialize(void (*registerClasses)(), const Properties& callbacks);

    /// Runs a file on `thread`, the running coroutine, unless it has been run already. It is for use inside a script
    /// call: a failure is a Lua error.
    void loadScript(lua_State* thread, const std::string& path);

    // Each does nothing if the game has no such callback.
    void callInitialize();
    void callUpdate(float elapsedTime);
    void callRender(float elapsedTime);
    void callFinalize();
    void callKeyEvent(const Keyboard::Input& input);
    void callTouchEvent(const Touch::Input& input);
    /// Returns whether the script consumed the event.
    bool callMouseEvent(const Mouse::Input& input);

    /// Holds a reference until Lua has been closed, for an object that must outlive the script's hold on it.
    void keepUntilShutdown(Ref* object) { kept_.emplace_back(object); }

    using OwnedObject = std::unique_ptr<void, void (*)(void*)>;

    /// Holds the object of a record until `releaseObjectOf`, or until Lua has been closed. Lua can't be relied on to
    /// collect it: it doesn't finalize what is made while it closes, and a script can remove a collector.
    void holdObjectOf(const void* record, OwnedObject object) { owned_.insert_or_assign(record, std::move(object)); }
    void releaseObjectOf(const void* record) { owned_.erase(record); }

    /// The script classes whose objects are accepted in place of a `base`.
    std::vector<std::string>& derivedClasses(const std::string& base) { return derivedClasses_[base]; }

    lua_State* state() const { return state_; }

private:
    void addCallback(const Properties::Entry& entry);

    /// Calls a callback by its name in the configuration. Returns whether it gave a true value.
    template <typename... Arguments>
    bool call(const std::string& callback, const Arguments&... arguments);

    /// Runs `work` so that a Lua error comes out as an `Error`. Even pushing a string can raise one, from a finalizer.
    void protect(std::function<void()> work);

    lua_State* state_ = nullptr;
    std::map<std::string, std::string> functionNames_; ///< By callback.
    std::set<std::string> loadedScripts_;
    std::map<std::string, std::vector<std::string>> derivedClasses_;
    std::vector<RefPtr<Ref>> kept_;
    std::unordered_map<const void*, OwnedObject> owned_; ///< By record.
};

} // namespace gameplay
