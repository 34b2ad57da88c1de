#pragma once

#include "physics/PhysicsController.h"
#include "platform/Game.h"
#include "scene/Node.h"

#include <filesystem>
#include <functional>
#include <utility>

namespace gameplay {

/// Calls `body` inside a running game, with a real window and physics world, and the sample's materials at hand.
inline void runInGame(std::function<void()> body) {
    struct Host : Game {
        std::function<void()> body;

        void initialize() override {
            body();
            exit();
        }
        void finalize() override {}
        void update(float /*elapsedTime*/) override {}
        void render(float /*elapsedTime*/) override {}
    } host;
    host.body = std::move(body);
    std::filesystem::current_path(ORVALIS_SOURCE_DIR "/sample");
    host.run({}, [] {});
}

inline void simulate(int seconds) {
    for (int frame = 0; frame < 60 * seconds; ++frame)
        Game::getInstance()->getPhysicsController().update(1.0F / 60);
}

/// A sphere of radius 1 that soon comes to rest.
inline RefPtr<Node> dropBall(const Vector3& position) {
    RefPtr<Node> ball = Node::create();
    ball->setTranslation(position.x, position.y, position.z);
    ball->setCollisionObject(PhysicsCollisionObject::RIGID_BODY, PhysicsCollisionShape::sphere(1),
                             {.mass = 1, .angularDamping = 0.9F});
    return ball;
}

} // namespace gameplay
