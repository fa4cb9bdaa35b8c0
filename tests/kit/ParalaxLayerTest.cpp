/*
 * Checks that the layer keeps its place for one frame and takes the one that follows from the
 * camera in the next.
 */
#include "engine/EngineTest.h"
#include "kit/scenery/ParalaxLayer.h"

namespace playnest {
namespace {

using Paralax = EngineTest;

TEST_F(Paralax, ALayerMovesAgainstTheCameraFromItsSecondFrame) {
    Object& layer = root().addChild("Layer", {3, 2});
    layer.add<ParalaxLayer>(0.25f);
    mainCamera().setY(4);
    frames(1);
    EXPECT_THAT(layer.position(), IsAt(3, 2));
    frames(1);
    EXPECT_THAT(layer.position(), IsAt(0, 1));
}

}  // namespace
}  // namespace playnest
