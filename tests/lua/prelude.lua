-- Short names, objects and helpers for the tests in this folder.
Cubes, Smooth, Editor = GameplayColouredCubesVolume, GameplaySmoothTerrainVolume, GameplaySmoothTerrainVolumeEditor
raycast, loadData = GameplayRaycasting.gameplayRaycast, GameplayVolumeSerialisation.gameplayLoadData
toSlider = Cubes.castControlToSliderHack

cubes, terrain = Cubes.create(0, 0, 0, 14, 14, 14, 0, 8), Smooth.create(0, 0, 0, 14, 14, 14, 0, 8)
editor = Editor.new(terrain)
origin, red = Vector3.new(0, 0, 0), Vector4.new(1, 0, 0, 1)
ray = Ray.new(Vector3.new(7, 30, 7), Vector3.new(0, -5, 0))
nan = 0 / 0

function writeFile(path, contents)
    assert(assert(io.open(path, "wb")):write(contents)):close()
    return path
end

-- A file that empties either of the two volumes.
function zeros() return writeFile("zeros.vol", "header" .. ("\0"):rep(4 * 15 ^ 3)) end

function expect(actual, expected)
    if actual ~= expected then error(("expected [%s], got [%s]"):format(tostring(expected), tostring(actual)), 2) end
end

function text(v) return ("%g %g %g"):format(v:x(), v:y(), v:z()) end

-- The message of a call that must fail.
function errorOf(...)
    local succeeded, message = pcall(...)
    if succeeded then error("the call should have failed", 2) end
    return message
end

function expectError(part, ...)
    local succeeded, message = pcall(...)
    if succeeded or not message:find(part, 1, true) then
        error(("expected an error with [%s], got [%s]"):format(part, tostring(message)), 2)
    end
end

-- Updates a volume at full detail, and gives the model of its first leaf.
function firstModel(volume)
    volume:performUpdate(origin, 0)
    return volume:getRootNodeForLua(0):getFirstChild():getModel()
end

-- Draws a ball of terrain, whose node has a body.
function showBall()
    local scene, root = Scene.create(), terrain:getRootNodeForLua(0)
    scene:setActiveCamera(Camera.createPerspective(60, 1, 100))
    scene:getActiveCamera():lookAt(Vector3.new(7, 7, 30), Vector3.new(7, 7, 7))
    scene:addChild(root)
    editor:addMaterial(Vector3.new(7, 7, 7), 4, 2, 100, 1)
    terrain:performUpdate(origin, math.huge)
    root:getModel():draw()
    return root
end
