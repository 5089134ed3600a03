/*
 * Runs actions and timers on a node in an open scene, then checks where the node stands or which
 * marks were written after an exact stretch of time. Callbacks append letters to the fixture's one
 * string, so it records both what ran and in which order. The last case leaves the scene out and
 * feeds a FrameClock made-up times.
 */
#include "engine/FrameClock.h"
#include "support/EngineTest.h"

namespace {

using engine::Action;

class Actions : public EngineTest {
protected:
    Actions() {
        auto scene = std::make_unique<Scene>();
        node = &scene->add<Node>(0);
        open(std::move(scene));
    }

    Action note(char mark) {
        return call([this, mark] { marks += mark; });
    }

    Node* node;
    std::string marks;
};

TEST_F(Actions, EasingsFollowTheirCurvesAndEndExactly) {
    const Action move = moveTo(1, {1000, 0});
    // Half way through the second the factor is 0.5. Squared it gives 250, its square root gives
    // 707.107, and 1 - 2^-5 gives 968.75.
    const std::pair<Action, float> halfWay[] = {
        {move, 500},
        {easeIn(2, move), 250},
        {easeOut(2, move), 707.107f},
        {exponentialOut(move), 968.75f},
        {bounceOut(move), 765.625f},
    };
    for (const auto& [action, x] : halfWay) {
        node->position = {};
        node->run(action);
        wait(0.5);
        EXPECT_NEAR(node->position.x, x, 0.01);
        wait(0.5);
        EXPECT_EQ(node->position.x, 1000);
    }
}

TEST_F(Actions, InstantStepsApplyAtOnceAndChangesStartFromWhereTheyFindTheNode) {
    node->run(sequence(setScale(0), delay(1), together(scaleTo(1, 2), fadeOut(0.5f))));
    EXPECT_EQ(node->scale, (Vec2{0, 0}));
    // Set after the run began but before the fade starts, so the fade must read 100 when its turn
    // comes. At 1.25 s the fade is half done, giving 50, and the scaling from 0 to 2 is a quarter
    // done, giving 0.5.
    node->opacity = 100;
    wait(1.25);
    EXPECT_NEAR(node->opacity, 50, 0.01);
    EXPECT_NEAR(node->scale.x, 0.5, 0.001);
}

TEST_F(Actions, ALongFrameFiresEveryStepInOrder) {
    node->run(sequence(delay(0.2f), note('a'), repeat(2, sequence(delay(1), note('b'))), note('c'),
                       forever(sequence(moveTo(2, {10, 0}), note('d'), moveTo(0, {0, 0})))));
    // One step covers it all: a at 0.2 s, b at 1.2 and 2.2 with c right after, d at 4.2 and 6.2.
    // The second that is left is half of the third move, hence x = 5.
    run.step(7.2f);
    EXPECT_EQ(marks, "abbcdd");
    EXPECT_NEAR(node->position.x, 5, 0.001);
}

TEST_F(Actions, RemovingAnAncestorFromACallbackEndsEverythingBelowIt) {
    Node& child = node->add<Node>(0);
    child.run(sequence(delay(1), call([this] { node->remove(); }), note('a')));
    child.add<Node>(0).after(1, [this] { marks += 'b'; });
    wait(2);
    EXPECT_EQ(marks, "");
}

TEST_F(Actions, CancellingWhatIsScheduledLeavesActionsAndStoppingTheStepLeavesTimers) {
    node->after(1, [this] { marks += 't'; });
    node->stopStepping();
    wait(1);
    node->after(1, [this] { marks += 'x'; });
    node->run(sequence(delay(1), note('a')));
    node->cancelScheduled();
    wait(1);
    EXPECT_EQ(marks, "ta");
}

TEST_F(Actions, TimersWaitForTheirSceneAndBothScenesRunInATransition) {
    auto next = std::make_unique<Scene>();
    next->after(0.5f, [this] { marks += 'n'; });
    // The next scene is not running yet, so these 3 s must not use up its 0.5 s timer.
    wait(3);
    node->after(0.75f, [this] { marks += 'o'; });
    // Due after the one-second fade has ended, when the old scene no longer runs, so x must stay
    // out of the marks.
    node->after(1.25f, [this] { marks += 'x'; });
    node->after(0, [&] { replaceScene(fade(1), std::move(next)); });
    run.step(0);
    wait(0.45);
    EXPECT_EQ(marks, "");
    wait(2);
    EXPECT_EQ(marks, "no");
}

TEST(FrameClockTest, GivesSixtyStepsASecondAtAnyRateButForgetsLongGaps) {
    using namespace std::chrono_literals;
    const FrameClock::Time start;
    for (const auto frame : {4ms, 20ms, 100ms}) {
        FrameClock clock(start);
        int steps = 0;
        for (auto now = start; now <= start + 10s; now += frame)
            steps += clock.takeSteps(now);
        EXPECT_EQ(steps, 600);
        // Almost 50 s have passed since the last call; they yield one step instead of some 3000.
        EXPECT_EQ(clock.takeSteps(start + 60s), 1);
    }
}

} // namespace
