#pragma once

#include "core/Math.h"
#include "core/Properties.h"
#include "platform/Input.h"

namespace gameplay {

class FormController;
class MaterialCache;
class PhysicsController;
class ScriptController;

/// The running program. A subclass is told of each step just before the scripts are.
///
/// A frame is: a physics step, `update`, the script's update, `render`, the script's render, and the forms on top.
/// While the game is paused there is no physics step, and the elapsed time is 0.
class Game {
public:
    /// Makes every script class known to Lua.
    using RegisterClasses = void();

    /// The game that was constructed last.
    static Game* getInstance();

    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Opens the window, loads the scripts and runs frames, until `exit` is called or the window is closed.
    /// Throws `Error` for a mistake in the game's files or an uncaught error in a script.
    void run(const Properties& config, RegisterClasses* registerClasses);

    /// Ends the game after the current frame.
    void exit() { exitRequested_ = true; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // These are available while `run` runs.
    const Properties& getConfig() const;
    glm::ivec2 getWindowSize() const;
    MaterialCache& getMaterialCache() const;
    PhysicsController& getPhysicsController() const;
    FormController& getFormController() const;
    ScriptController& getScriptController() const;

protected:
    Game();

    virtual void keyEvent(const Keyboard::Input& /*input*/) {}
    virtual void touchEvent(const Touch::Input& /*input*/) {}
    /// Returns whether the event is consumed. The left button's events go on as touches if nobody consumes them.
    virtual bool mouseEvent(const Mouse::Input& /*input*/) { return false; }

    virtual void initialize() = 0;
    virtual void finalize() = 0;
    /// `elapsedTime` is the seconds since the previous frame.
    virtual void update(float elapsedTime) = 0;
    virtual void render(float elapsedTime) = 0;

private:
    struct Services;

    void frame(float elapsedTime);
    void dispatch(const Keyboard::Input& input);
    void dispatch(const Mouse::Input& input);

    /// Lives on the stack of `run`. A fatal error can exit from deep inside a script call, and the game's destructor,
    /// which then runs, must not close a Lua state that is still in use.
    Services* services_ = nullptr;
    bool exitRequested_ = false;
    bool paused_ = false;
    bool touching_ = false;
};

} // namespace gameplay
