local available, unavailable = 0, 0
for name, class in pairs(_G) do
    if debug.getregistry()[name] and name:find("^%u") then
        available = available + 1
    elseif type(class) == "table" and name:find("^%u") and getmetatable(class) then
        unavailable = unavailable + 1
        local message = "The class '" .. name .. "' isn't available"
        expectError(message, function() return class.new() end)
        expectError(message, function() class.field = 1 end)
        expectError(message, class)
    end
end
expect(available + unavailable, 127)
expectError("'AudioSource' isn't available", function() return AudioSource.create end)

expect(PhysicsCollisionShape.SHAPE_CUSTOM, "SHAPE_CUSTOM")
expect(Game.getInstance():getConfig():getNamespace("window"):getString("width"), tostring(Game.getInstance():getWidth()))

local scripts = Game.getInstance():getScriptController()
expectError("once.lua:1:", scripts.loadScript, scripts, writeFile("once.lua", "not Lua"))
writeFile("once.lua", "loads = (loads or 0) + 1")
scripts:loadScript("once.lua")
scripts:loadScript("./once.lua")
expect(loads, 1)
-- On the caller's own thread, where Lua's limit on nested calls protects the C stack.
coroutine.wrap(function()
    scripts:loadScript(writeFile("thread.lua", "thread = coroutine.running()"))
    expect(thread, coroutine.running())
end)()

-- The engine's own complaints are Lua errors that say what to do.
local node, model = Node.create(), Model.create(Mesh.createSphere(1))
expectError("Call model:setMaterial", model.draw, model)
model:setMaterial("res/Ball.material")
expect(model:getMaterial(), Material.load("res/Ball.material"))
node:setModel(model)
local scene = Scene.create()
scene:addChild(node)
expectError("Call scene:setActiveCamera", model.draw, model)
expectError("belongs to another node", scene.setModel, scene, model)
expectError("must be finite", node.setTranslation, node, nan, 0, 0)
expectError("needs a shape", node.setCollisionObject, node, PhysicsCollisionObject.RIGID_BODY)
expectError("Can't read 'nowhere.material'", Material.load, "nowhere.material")
