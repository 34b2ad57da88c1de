/*
 * Builds the Lua side of the script classes and turns Lua values back into object pointers.
 * Registration leaves two tables per class: a metatable in the registry, which identifies and
 * serves its objects, and a global with the statics. Handlers carry their name as an upvalue,
 * which handlerName reads while they run. Lookups go through findRecord, which also consults the
 * lists that registerDerivedClass fills in the ScriptController, so classes must be registered
 * before they are linked, and linked before a derived object is passed as its base.
 */
#include "script/ScriptUtil.h"

#include "core/Logger.h"
#include "script/ScriptController.h"

#include <cstdlib>

namespace gameplay::ScriptUtil {
namespace {

/// Puts a handler in the table on top of the stack. It carries its name with it, for its error texts.
void setHandler(lua_State* state, const char* key, lua_CFunction handler, const std::string& name) {
    lua_pushstring(state, name.c_str());
    lua_pushcclosure(state, handler, 1);
    lua_setfield(state, -2, key);
}

// The upvalue holds the bare class name here, since registerUnavailableClass passes that to
// setHandler in place of a handler name.
int raiseUnavailable(lua_State* state) {
    return luaL_error(state, "The class '%s' isn't available in this engine. See docs/scripting.md for those that are.",
                      handlerName(state).c_str());
}

/// The record at `index`, if it is of the class or of one derived from it.
ScriptObjectRecord* findRecord(lua_State* state, int index, const char* className) {
    if (lua_type(state, index) != LUA_TUSERDATA)
        return nullptr;
    if (void* record = luaL_testudata(state, index, className))
        return static_cast<ScriptObjectRecord*>(record);
    // The list is flat: a class derived in two steps is found only if it was registered against
    // this base as well.
    for (const std::string& derived : ScriptController::current().derivedClasses(className))
        if (void* record = luaL_testudata(state, index, derived.c_str()))
            return static_cast<ScriptObjectRecord*>(record);
    return nullptr;
}

void* liveObject(lua_State* state, const ScriptObjectRecord& record, const char* className) {
    if (!record.object)
        luaL_error(state, "This %s has been collected and can't be used. Make a new one, and leave __gc to Lua.",
                   className);
    return record.object;
}

void warnAboutArgument(const char* problem, int index) {
    warn("gameplay::ScriptUtil::getObjectPointer", problem + std::to_string(index) + ".");
}

// `index` must be absolute, because the pushes below would shift a relative one. For a Node
// parameter, {node, mesh} sets `first` at entry 1, then warns at entry 2 and gives nothing, while
// {5} gives a null pointer without a warning.
std::optional<void*> firstObjectInTable(lua_State* state, int index, const char* className) {
    lua_len(state, index); // May run a metamethod, so it comes before any object is looked at.
    const lua_Number length = lua_tonumber(state, -1);
    lua_pop(state, 1);

    const int top = lua_gettop(state);
    void* first = nullptr;
    bool valid = true;
    lua_pushnil(state);
    for (int64_t entry = 1; static_cast<lua_Number>(entry) <= length && lua_next(state, index); ++entry) {
        const ScriptObjectRecord* record = findRecord(state, lua_gettop(state), className);
        if (record && entry == 1) {
            first = liveObject(state, *record, className);
        } else if (!record && lua_isuserdata(state, -1)) {
            warnAboutArgument("Invalid type passed for an array element for parameter index ", index);
            valid = false;
        }
        lua_pop(state, 1);
    }
    // If the length ended the walk, the last key is still on the stack; if lua_next ended it, the
    // key is gone. Resetting the top covers both.
    lua_settop(state, top);
    return valid ? std::optional(first) : std::nullopt;
}

} // namespace

void registerClass(const char* name, Functions members, lua_CFunction constructor, lua_CFunction collector,
                   Functions statics) {
    lua_State* state = ScriptController::current().state();
    const std::string prefix = std::string("lua_") + name + "_";

    luaL_newmetatable(state, name);
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index");
    for (const luaL_Reg& member : members)
        setHandler(state, member.name, member.func, prefix + member.name);
    // Lua marks an object for finalization when its metatable is set, so __gc has to be in place
    // before the first record is made.
    if (collector)
        setHandler(state, "__gc", collector, prefix + "_gc");
    lua_pop(state, 1);

    lua_newtable(state);
    for (const luaL_Reg& function : statics)
        setHandler(state, function.name, function.func, prefix + "static_" + function.name);
    if (constructor)
        setHandler(state, "new", constructor, prefix + "_init");
    lua_setglobal(state, name);
}

void registerUnavailableClass(const char* name) {
    lua_State* state = ScriptController::current().state();
    // This table, the global itself, stays empty, because Lua consults __index and __newindex only
    // for absent keys.
    lua_newtable(state);
    lua_newtable(state);
    for (const char* use : {"__index", "__newindex", "__call", "__len", "__pairs", "__ipairs"})
        setHandler(state, use, raiseUnavailable, name);
    lua_setmetatable(state, -2);
    lua_setglobal(state, name);
}

void registerDerivedClass(const char* base, const char* derived) {
    ScriptController& controller = ScriptController::current();
    controller.derivedClasses(base).emplace_back(derived);

    lua_State* state = controller.state();
    luaL_getmetatable(state, derived);
    const int derivedMembers = lua_gettop(state);
    luaL_getmetatable(state, base);
    // Copies only what the derived class lacks, so its own __index, __name and overriding members
    // stay. The copy is made once: a member added to the base afterwards doesn't reach the derived
    // class.
    for (lua_pushnil(state); lua_next(state, derivedMembers + 1); lua_pop(state, 1)) {
        const char* member = lua_tostring(state, -2);
        lua_getfield(state, derivedMembers, member);
        const bool overridden = !lua_isnil(state, -1);
        lua_pop(state, 1);
        if (!overridden) {
            lua_pushvalue(state, -1);
            lua_setfield(state, derivedMembers, member);
        }
    }
    lua_pop(state, 2);
}

void registerConstant(const char* className, const char* constant) {
    lua_State* state = ScriptController::current().state();
    lua_getglobal(state, className);
    lua_pushstring(state, constant);
    lua_setfield(state, -2, constant);
    lua_pop(state, 1);
}

std::string handlerName(lua_State* state) {
    const char* name = lua_tostring(state, lua_upvalueindex(1));
    return name ? name : "?";
}

void raise(lua_State* state, const std::string& message) {
    lua_pushstring(state, message.c_str());
    lua_error(state);
    std::abort(); // Not reached, though lua_error isn't declared that way.
}

std::optional<void*> getObjectPointer(lua_State* state, int index, const char* className, bool nonNull) {
    std::optional<void*> object;
    // An argument that was left out has the type none, not nil, so it matches no branch and the
    // optional stays empty.
    if (lua_isnil(state, index))
        object = nullptr;
    else if (lua_istable(state, index))
        object = firstObjectInTable(state, index, className);
    else if (const ScriptObjectRecord* record = findRecord(state, index, className))
        object = liveObject(state, *record, className);

    if (nonNull && object && !*object) {
        warnAboutArgument("An object is required, but NULL (nil) was passed for parameter index ", index);
        return std::nullopt;
    }
    return object;
}

void* checkSelf(lua_State* state, const char* className) {
    const ScriptObjectRecord* record = findRecord(state, 1, className);
    // luaL_checkudata knows only the exact class, so it serves for its error text, after
    // findRecord has tried the derived classes too.
    if (!record)
        record = static_cast<ScriptObjectRecord*>(luaL_checkudata(state, 1, className)); // Raises.
    return liveObject(state, *record, className);
}

} // namespace gameplay::ScriptUtil
