/*
 * Runs the main loop and shares out time, drawing and input among physics, the subclass, the
 * scripts and the forms. `run` builds the services as a local object and points `services_` at it,
 * and the getters go through that pointer, so they need `run` to be in progress. Each round makes
 * a frame and then dispatches the input that has arrived, whose effects show in the next frame.
 * Left-button mouse events may go on as touches.
 */
#include "platform/Game.h"

#include "graphics/Material.h"
#include "physics/PhysicsController.h"
#include "platform/Window.h"
#include "script/ScriptController.h"
#include "ui/FormController.h"

#include <chrono>
#include <optional>

namespace gameplay {
namespace {

Game* instance = nullptr;

} // namespace

/// Each may use the ones before it, to the very end: closing Lua releases models and bodies.
struct Game::Services {
    // `window` can read `config` here because members are initialized in the order of their
    // declaration.
    explicit Services(const Properties& gameConfig) : config(gameConfig), window(config.getNamespace("window")) {}

    // Not a copy: the caller's properties must outlive `run`.
    const Properties& config;
    Window window;
    MaterialCache materials;
    PhysicsController physics;
    FormController forms;
    ScriptController scripts;
};

Game::Game() {
    instance = this;
}

Game::~Game() {
    // A game constructed later may have taken over the pointer, and destroying this one must not
    // clear it.
    if (instance == this)
        instance = nullptr;
}

Game* Game::getInstance() {
    return instance;
}

void Game::run(const Properties& config, RegisterClasses* registerClasses) {
    Services services(config);
    // Set before the scripts load, so that code called from here on can use the getters.
    services_ = &services;
    services.scripts.initialize(registerClasses, config.getNamespace("scripts"));

    initialize();
    services.scripts.callInitialize();

    using Clock = std::chrono::steady_clock;
    // The clock starts after both initializations, so the first frame's elapsed time leaves out
    // the loading.
    Clock::time_point previous = Clock::now();
    do {
        const Clock::time_point now = Clock::now();
        frame(paused_ ? 0 : std::chrono::duration<float>(now - previous).count());
        // Moves on during a pause too. After ten seconds' pause, the next frame gets its own short
        // time and not ten seconds.
        previous = now;
        for (const WindowInput& input : services.window.pollInput())
            std::visit([this](const auto& event) { dispatch(event); }, input);
    } while (!exitRequested_ && !services.window.isCloseRequested());

    finalize();
    services.scripts.callFinalize();
}

void Game::frame(float elapsedTime) {
    if (!paused_)
        services_->physics.update(elapsedTime);
    update(elapsedTime);
    services_->scripts.callUpdate(elapsedTime);

    services_->window.beginFrame();
    render(elapsedTime);
    services_->scripts.callRender(elapsedTime);
    services_->forms.render(services_->window);
    services_->window.present();
}

void Game::dispatch(const Keyboard::Input& input) {
    keyEvent(input);
    services_->scripts.callKeyEvent(input);
}

void Game::dispatch(const Mouse::Input& input) {
    // The order is a priority: the subclass sees the event if the forms decline it, and the
    // scripts see it if both do.
    const bool consumed =
        services_->forms.mouseEvent(input) || mouseEvent(input) || services_->scripts.callMouseEvent(input);

    // A touch that has begun always ends, whoever consumes the release.
    std::optional<Touch::TouchEvent> event;
    // A press on a form is consumed, so `touching_` stays false and the drag and release that
    // follow make no touches. A press on the scene that is released over a form still yields
    // `TOUCH_RELEASE`.
    if (input.event == Mouse::MOUSE_PRESS_LEFT_BUTTON && !consumed)
        event = Touch::TOUCH_PRESS;
    else if (input.event == Mouse::MOUSE_MOVE && touching_ && !consumed)
        event = Touch::TOUCH_MOVE;
    else if (input.event == Mouse::MOUSE_RELEASE_LEFT_BUTTON && touching_)
        event = Touch::TOUCH_RELEASE;
    if (!event)
        return;
    touching_ = event != Touch::TOUCH_RELEASE;
    const Touch::Input touch{*event, input.x, input.y};
    touchEvent(touch);
    services_->scripts.callTouchEvent(touch);
}

const Properties& Game::getConfig() const {
    return services_->config;
}

glm::ivec2 Game::getWindowSize() const {
    return services_->window.size();
}

MaterialCache& Game::getMaterialCache() const {
    return services_->materials;
}

PhysicsController& Game::getPhysicsController() const {
    return services_->physics;
}

FormController& Game::getFormController() const {
    return services_->forms;
}

ScriptController& Game::getScriptController() const {
    return services_->scripts;
}

} // namespace gameplay
