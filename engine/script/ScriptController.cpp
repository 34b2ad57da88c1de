/*
 * Owns the Lua state and connects the game's events to global script functions. `initialize`
 * registers the classes, loads the script of each callback line and then checks that the named
 * functions exist. Afterwards the `call...` methods look up the function for their event and run
 * it, or do nothing if the event has no line. Loading and calling go through `protect`, which
 * turns a Lua error into an `Error`.
 */
#include "script/ScriptController.h"

#include "core/Error.h"
#include "core/Text.h"
#include "platform/Game.h"
#include "script/EngineTypes.h"
#include "script/Results.h"

#include <algorithm>

namespace gameplay {
namespace {

constexpr std::array<std::string_view, 7> callbackNames = {"initialize", "update",     "render",    "finalize",
                                                           "keyEvent",   "mouseEvent", "touchEvent"};

int addTraceback(lua_State* state) {
    // A script can raise any value, a table for instance, so it is made into text first. `protect`
    // keeps the message only if it is a string.
    const char* message = luaL_tolstring(state, 1, nullptr);
    lua_Debug frame;
    if (lua_getstack(state, 2, &frame)) // With only this and runWork on the stack, no script was running.
        luaL_traceback(state, state, message, 1);
    return 1;
}

// Runs as a C function called by Lua, so errors raised by the work are caught by the `lua_pcall`
// in `protect`. The pointer is to that method's own parameter, which outlives the call.
int runWork(lua_State* state) {
    (*static_cast<std::function<void()>*>(lua_touserdata(state, 1)))();
    return 0;
}

} // namespace

ScriptController::~ScriptController() {
    if (state_)
        lua_close(state_);
}

ScriptController& ScriptController::current() {
    return Game::getInstance()->getScriptController();
}

void ScriptController::initialize(void (*registerClasses)(), const Properties& callbacks) {
    state_ = luaL_newstate();
    if (!state_)
        throw std::bad_alloc();
    luaL_openlibs(state_);
    // The game's own modules come first, whatever is installed and whatever LUA_PATH says.
    luaL_dostring(state_, "package.path = './?.lua;' .. package.path");
    // Scripts run their top-level code as they load, and that may already use the classes.
    registerClasses();
    for (const Properties::Entry& entry : callbacks.entries())
        addCallback(entry);

    // Only now, since one script may define what another's line names.
    for (const auto& [callback, function] : functionNames_) {
        bool exists = false;
        // Even reading a global can raise, if a script has given the table of globals a metatable.
        protect([&, &name = function] {
            lua_getglobal(state_, name.c_str());
            exists = lua_isfunction(state_, -1);
        });
        if (const Properties::Entry* entry = callbacks.find(callback); !exists)
            throw Error(entry->location + ": '" + entry->value + "' names no global function. Define 'function " +
                        function + "()' in that script, or remove this line.");
    }
}

void ScriptController::addCallback(const Properties::Entry& entry) {
    if (std::find(callbackNames.begin(), callbackNames.end(), entry.key) == callbackNames.end()) {
        std::string message = entry.location + ": There is no callback '" + entry.key + "'. Use one of:";
        for (const std::string_view name : callbackNames)
            message.append(" ").append(name);
        throw Error(message);
    }
    // The last '#' counts, so "level#1.lua#start" is the file "level#1.lua" and the function
    // "start".
    const size_t hash = entry.value.rfind('#');
    if (hash == std::string::npos)
        throw Error(entry.location + ": Expected '" + entry.key + " = file.lua#function', but found '" + entry.value +
                    "'.");
    try {
        protect([&] { loadScript(state_, trim(entry.value.substr(0, hash))); });
    } catch (const Error& error) {
        throw Error(entry.location + ": " + error.what());
    }
    functionNames_[entry.key] = trim(entry.value.substr(hash + 1));
}

// Failures are raised as Lua errors on `thread`, so the caller must be inside a protected call, as
// `addCallback` is.
void ScriptController::loadScript(lua_State* thread, const std::string& path) {
    const std::string file = normalisePath(path);
    if (loadedScripts_.contains(file))
        return;
    std::string source;
    try {
        source = readTextFile(path);
    } catch (const Error& error) {
        ScriptUtil::raise(thread, error.what());
    }
    // The '@' tells Lua that the chunk's name is a file name, which it then puts in messages and
    // tracebacks. On failure the message is left on the stack for `lua_error`.
    if (luaL_loadbuffer(thread, source.data(), source.size(), ('@' + path).c_str()) != LUA_OK)
        lua_error(thread);
    // Recorded before it runs, so two scripts that load each other don't go round for ever. A
    // script that fails while running stays recorded, but one that doesn't compile is not.
    loadedScripts_.insert(file);
    lua_call(thread, 0, 0);
}

void ScriptController::protect(std::function<void()> work) {
    const int top = lua_gettop(state_);
    lua_pushcfunction(state_, addTraceback);
    lua_pushcfunction(state_, runWork);
    lua_pushlightuserdata(state_, &work);
    // The handler sits just above the old top: with 2 values there before, it is at index 3, the
    // function at 4 and its argument at 5.
    const bool failed = lua_pcall(state_, 1, 0, top + 1) != LUA_OK;
    // Copied before the stack is cut back, since Lua may collect a string that is no longer on it.
    const std::string message = failed && lua_type(state_, -1) == LUA_TSTRING ? lua_tostring(state_, -1) : "";
    lua_settop(state_, top);
    if (failed)
        throw Error(message);
}

template <typename... Arguments>
bool ScriptController::call(const std::string& callback, const Arguments&... arguments) {
    const auto function = functionNames_.find(callback);
    if (function == functionNames_.end())
        return false;
    bool result = false;
    protect([&] {
        // Looked up by name at each call, so a script can replace the function while the game
        // runs.
        lua_getglobal(state_, function->second.c_str());
        (ScriptUtil::push(state_, arguments), ...);
        // Exactly one result is asked for, so a function that returns nothing yields nil, which
        // counts as false. The number 0 counts as true in Lua.
        lua_call(state_, sizeof...(arguments), 1);
        result = lua_toboolean(state_, -1);
    });
    return result;
}

void ScriptController::callInitialize() {
    call("initialize");
}

void ScriptController::callUpdate(float elapsedTime) {
    call("update", elapsedTime);
}

void ScriptController::callRender(float elapsedTime) {
    call("render", elapsedTime);
}

void ScriptController::callFinalize() {
    call("finalize");
}

void ScriptController::callKeyEvent(const Keyboard::Input& input) {
    call("keyEvent", input.event, input.key);
}

void ScriptController::callTouchEvent(const Touch::Input& input) {
    call("touchEvent", input.event, input.x, input.y);
}

bool ScriptController::callMouseEvent(const Mouse::Input& input) {
    // The one event whose answer is passed on. It is false too if there is no such callback.
    return call("mouseEvent", input.event, input.x, input.y, input.wheelDelta);
}

} // namespace gameplay
