/*
 * Registers the script classes for the game, input, logging, properties, reference counting and
 * script loading, and then ties the script classes together. Each register function lists small
 * lambdas as handlers and passes them to registerClass. lua_registerHierarchyAndConstants must run
 * after the classes it names, here and in the other bindings, because it copies between their
 * metatables and writes into their globals.
 */
#include "physics/PhysicsController.h"
#include "platform/Game.h"
#include "script/EngineClasses.h"
#include "script/EngineTypes.h"
#include "script/Handlers.h"
#include "script/ScriptController.h"

namespace gameplay {

using namespace ScriptUtil;

namespace {

// An enumeration without a scriptConstants specialisation fails to compile here, as a null pointer
// can't be iterated.
template <typename Enum>
void registerConstants(const char* className) {
    for (const char* constant : scriptConstants<Enum>)
        registerConstant(className, constant);
}

} // namespace

void lua_Game__register() {
    const Functions members = {
        {"exit", method([](Game& game) { game.exit(); })},
        {"getConfig", method([](Game& game) { return game.getConfig(); })},
        {"getHeight", method([](Game& game) { return game.getWindowSize().y; })},
        {"getPhysicsController", method([](Game& game) { return &game.getPhysicsController(); })},
        {"getScriptController", method([](Game& game) { return &game.getScriptController(); })},
        {"getWidth", method([](Game& game) { return game.getWindowSize().x; })},
        {"isPaused", method([](Game& game) { return game.isPaused(); })},
        {"pause", method([](Game& game) { game.pause(); })},
        {"resume", method([](Game& game) { game.resume(); })},
    };
    registerClass("Game", members, nullptr, nullptr, {{"getInstance", function([] { return Game::getInstance(); })}});
}

void lua_Keyboard__register() {
    registerClass("Keyboard", {}, nullptr, nullptr, {});
}

void lua_Logger__register() {
    // The line goes in as the argument of %s, so a percent sign in a script's text is printed as
    // it is.
    const Functions statics = {
        {"log",
         function([](Logger::Level level, const std::string& line) { Logger::log(level, "%s\n", line.c_str()); })},
        {"setEnabled", function([](Logger::Level level, bool enabled) { Logger::setEnabled(level, enabled); })},
    };
    registerClass("Logger", {}, nullptr, nullptr, statics);
}

void lua_Mouse__register() {
    registerClass("Mouse", {}, nullptr, nullptr, {});
}

void lua_Properties__register() {
    // A missing key gives an empty optional, which keeps it apart from a key whose value is an
    // empty text.
    const auto getString = [](Properties& block, const std::string& key) {
        const Properties::Entry* entry = block.find(key);
        return entry ? std::optional(entry->value) : std::nullopt;
    };
    const Functions members = {
        {"getNamespace", method([](Properties& file, const std::string& name) { return file.getNamespace(name); })},
        {"getString", method(getString)},
    };
    registerClass("Properties", members, nullptr, collect<Properties>, {});
}

void lua_Ref__register() {
    // Lua compares userdata by identity, so two records of one object would differ without __eq.
    // Classes derived from Ref receive the handler too, through registerDerivedClass.
    const Functions members = {
        {"__eq", method([](Ref& a, Ref& b) { return &a == &b; })},
        {"getRefCount", method([](Ref& object) { return object.getRefCount(); })},
    };
    registerClass("Ref", members, nullptr, nullptr, {});
}

void lua_ScriptController__register() {
    // Written as a plain lua_CFunction because loadScript needs the state of the running
    // coroutine.
    const lua_CFunction loadScript = [](lua_State* state) {
        const auto [path] = methodArguments<const std::string&>(state);
        checkSelf<ScriptController>(state)->loadScript(state, path);
        return 0;
    };
    registerClass("ScriptController", {{"loadScript", loadScript}}, nullptr, nullptr, {});
}

void lua_Touch__register() {
    registerClass("Touch", {}, nullptr, nullptr, {});
}

void lua_registerHierarchyAndConstants() {
    // Label, Slider and Scene are linked both to Ref and to their nearer base, since findRecord
    // doesn't follow a chain. A Slider passed as a Control fails the test for Control, then for
    // Label, and matches on Slider. Members that came from Ref are already present in the second
    // round and are skipped.
    for (const char* counted : {"Camera", "Control", "Form", "Label", "Material", "Mesh", "MeshPart", "Model", "Node",
                                "PhysicsRigidBody", "Scene", "Slider"})
        registerDerivedClass("Ref", counted);
    registerDerivedClass("Control", "Label");
    registerDerivedClass("Control", "Slider");
    registerDerivedClass("Node", "Scene");

    registerConstants<Keyboard::KeyEvent>("Keyboard");
    for (const std::string& key : Keyboard::keyNames())
        registerConstant("Keyboard", key.c_str());
    registerConstants<Logger::Level>("Logger");
    registerConstants<Mouse::MouseEvent>("Mouse");
    registerConstants<PhysicsCollisionObject::Type>("PhysicsCollisionObject");
    registerConstants<PhysicsCollisionShape::Type>("PhysicsCollisionShape");
    registerConstants<Touch::TouchEvent>("Touch");
}

} // namespace gameplay
