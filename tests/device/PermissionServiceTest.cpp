/*
 * Follows permission requests from the call to their answer. An answer comes from a script set
 * beforehand, from AnswerPending standing in for the dialog, or from a state that already settles
 * it. In each case the callbacks run at a completion point in a later frame and not inside the
 * call, so the tests check that nothing has arrived, run a frame, and check again. The fixture's
 * list of answers records which callback ran, for which permission and in what order.
 */
#include "engine/device/PermissionService.h"

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Answer = PermissionService::Answer;

class PermissionServiceTest : public testing_support::EngineTest {
protected:
    /// Requests `name`, recording each answer as "<name> <Answer>".
    void Ask(const std::string& name) {
        // The callbacks are passed in the order granted, denied, denied for good. They capture the
        // fixture, and record the name handed to them rather than the one asked for, so a wrong
        // argument shows in the list.
        PermissionService::Request(
            name, [this](const std::string& n) { answers.push_back(n + " Granted"); },
            [this](const std::string& n) { answers.push_back(n + " Denied"); },
            [this](const std::string& n) { answers.push_back(n + " DeniedForGood"); });
    }

    std::vector<std::string> answers;
};

TEST_F(PermissionServiceTest, AScriptedAnswerArrivesAtTheNextCompletionPointAndSetsTheState) {
    struct Case {
        Answer answer;
        bool grantedAfter;
        bool deniedForGoodAfter;
    };
    const Case cases[] = {
        {Answer::Granted, true, false},
        {Answer::Denied, false, false},
        {Answer::DeniedForGood, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PermissionService::Name(c.answer));
        // Restart clears the permission state left by the case before, but the list of answers
        // belongs to the fixture and has to be cleared by hand.
        Restart();
        answers.clear();
        const std::string name = PermissionService::kCamera;
        EXPECT_FALSE(PermissionService::IsGranted(name));
        PermissionService::SetNextAnswer(name, c.answer);
        Ask(name);
        EXPECT_TRUE(answers.empty()); // never inside the request
        EXPECT_FALSE(PermissionService::IsGranted(name));
        // A request with a scripted answer does not count as waiting for the dialog, even before
        // its callback has run.
        EXPECT_TRUE(PermissionService::PendingRequests().empty());

        Frames(1);
        EXPECT_EQ(answers, std::vector<std::string>{name + " " + PermissionService::Name(c.answer)});
        EXPECT_EQ(PermissionService::IsGranted(name), c.grantedAfter);
        EXPECT_EQ(PermissionService::IsDeniedForGood(name), c.deniedForGoodAfter);
        // Further frames must not deliver the same answer again.
        Frames(5);
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(PermissionServiceTest, WithoutAScriptedAnswerRequestsWaitForTheDialog) {
    const std::string location = PermissionService::kFineLocation;
    const std::string notifications = PermissionService::kPostNotifications;
    Ask(location);
    Ask(notifications);
    // The second request for location joins the first. The permission is listed once as pending,
    // yet each request gets its own callback, so one answer later yields two entries.
    Ask(location);
    Frames(30);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(PermissionService::PendingRequests(), (std::vector<std::string>{location, notifications}));
    EXPECT_TRUE(log.Contains("Permission " + location + " requested; waiting for an answer."));

    EXPECT_TRUE(PermissionService::AnswerPending(location, Answer::Granted));
    // Answering a permission that nobody is waiting for returns false and has no other effect
    // here.
    EXPECT_FALSE(PermissionService::AnswerPending("com.example.permission.NONE", Answer::Granted));
    EXPECT_TRUE(answers.empty());
    // AnswerPending takes the permission off the pending list at once, while its callbacks wait
    // for the next frame.
    EXPECT_EQ(PermissionService::PendingRequests(), std::vector<std::string>{notifications});
    Frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{location + " Granted", location + " Granted"}));
    EXPECT_TRUE(PermissionService::IsGranted(location));

    EXPECT_TRUE(PermissionService::AnswerPending(notifications, Answer::Denied));
    Frames(1);
    EXPECT_EQ(answers.back(), notifications + " Denied");
    EXPECT_FALSE(PermissionService::IsGranted(notifications));
    EXPECT_TRUE(PermissionService::PendingRequests().empty());

    Ask(notifications); // denied once: the dialog asks again
    EXPECT_EQ(PermissionService::PendingRequests(), std::vector<std::string>{notifications});
}

TEST_F(PermissionServiceTest, GrantedAndDeniedForGoodAreAnsweredWithoutAsking) {
    const std::string camera = PermissionService::kCamera;
    PermissionService::SetNextAnswer(camera, Answer::DeniedForGood);
    Ask(camera);
    Frames(1);
    // The refusal for good wins over this script, which stays unused until the request after the
    // revocation further down takes it.
    PermissionService::SetNextAnswer(camera, Answer::Granted); // the dialog is never shown again
    Ask(camera);
    Frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{camera + " DeniedForGood", camera + " DeniedForGood"}));
    EXPECT_TRUE(PermissionService::PendingRequests().empty());

    PermissionService::SetState(camera, true); // granted later in the system settings
    EXPECT_TRUE(PermissionService::IsGranted(camera));
    Ask(camera);
    Frames(1);
    EXPECT_EQ(answers.back(), camera + " Granted");

    PermissionService::SetState(camera, false); // revoked: asks again, and the script left is used
    Ask(camera);
    Frames(1);
    EXPECT_EQ(answers.back(), camera + " Granted");
    // The four answers are two DeniedForGood, one Granted from the state set by hand, and one
    // Granted from the leftover script.
    EXPECT_EQ(answers.size(), 4u);
    EXPECT_TRUE(PermissionService::IsGranted(camera));
}

TEST_F(PermissionServiceTest, CallbacksMayBeEmptyThrowOrRequestAgain) {
    const std::string name = "com.example.permission.ANY";
    PermissionService::SetNextAnswer(name, Answer::Granted);
    PermissionService::Request(name); // no callbacks at all
    Frames(1);
    EXPECT_TRUE(PermissionService::IsGranted(name));

    PermissionService::Request(name, [](const std::string&) { throw std::runtime_error("bad handler"); });
    // The permission is already granted here, so both requests are answered without a script. The
    // lambda keeps its own copy of the name for the nested request.
    PermissionService::Request(name, [this, name](const std::string& n) {
        answers.push_back(n + " Granted");
        Ask(name); // answered at the next completion point, not this one
    });
    Frames(1);
    // The first callback's exception is logged as one error and does not keep the second from
    // running. The nested request adds nothing yet.
    EXPECT_EQ(answers, std::vector<std::string>{name + " Granted"});
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("bad handler", LogLevel::Error));
    Frames(1);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(PermissionServiceTest, ANewEngineForgetsStateAndDropsWaitingRequests) {
    const std::string name = PermissionService::kFineLocation;
    PermissionService::SetState(name, true);
    Ask(PermissionService::kCamera);
    // Three kinds of state are set up before the restart: a granted permission, a request waiting
    // for the dialog, and a scripted answer not yet delivered. None may reach the new engine.
    PermissionService::SetNextAnswer(PermissionService::kPostNotifications, Answer::Granted);
    Ask(PermissionService::kPostNotifications); // its answer is already on its way
    Restart();
    Frames(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(PermissionService::IsGranted(name));
    EXPECT_FALSE(PermissionService::IsGranted(PermissionService::kPostNotifications));
    EXPECT_TRUE(PermissionService::PendingRequests().empty());
}

} // namespace
} // namespace engine
