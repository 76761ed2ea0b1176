/*
 * Builds the scene and the animation assets that the tests play. The constructor registers the
 * types and makes the figure with its body. Tests then nest the static helpers, tracks into a clip
 * and conditions into transitions into states, and pass the result to MakeClip and MakeController.
 * Those two store what they make in `assets` and return plain pointers to it, which stay good for
 * as long as the fixture lives.
 */
#include "tests/anim/AnimTest.h"

#include "engine/anim/AnimModule.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace anim_test {

void Probe::Register(engine::TypeRegistry& r) {
    // The string is the name a clip event gives as its method, so the two must match.
    r.Component<Probe>("AnimTestProbe").Method("OnStep", &Probe::OnStep);
}

AnimTest::AnimTest() {
    engine::RegisterAnimTypes(types);
    Probe::Register(types);
    figure = engine->CreateGameObject("Figure");
    engine::GameObject* bodyObject = engine->CreateGameObject("Body");
    body = &bodyObject->transform();
    body->SetParent(&figure->transform(), false);
    // An offset from the figure, which is already the parent here.
    body->SetLocalPosition({0, 5, 0});
    bodyObject->AddComponent<engine::MeshRenderer>();
}

Clip::Track AnimTest::Track(Property property, std::vector<float> from, float time, std::vector<float> to,
                            std::string path) {
    Clip::Track track;
    track.path = std::move(path);
    track.property = property;
    track.keys.push_back({0, std::move(from)});
    // At time 0 `to` is dropped, and the single key gives a track of one constant value.
    if (time > 0)
        track.keys.push_back({time, std::move(to)});
    return track;
}

Clip* AnimTest::MakeClip(std::string name, float length, bool loop, std::vector<Clip::Track> tracks) {
    auto clip = std::make_unique<Clip>();
    clip->SetName(std::move(name));
    clip->length = length;
    clip->loop = loop;
    clip->tracks = std::move(tracks);
    assets.push_back(std::move(clip));
    // Read back from `assets` because `clip` is empty after the move. Growth of the vector moves
    // the owning pointers and not the clips, so pointers returned earlier stay valid.
    return static_cast<Clip*>(assets.back().get());
}

Controller::State AnimTest::State(std::string name, Clip* clip,
                                  std::vector<Controller::Transition> transitions) {
    Controller::State state;
    state.name = std::move(name);
    state.clip = clip;
    state.transitions = std::move(transitions);
    return state;
}

Controller::Transition AnimTest::To(std::string state, std::vector<Controller::Condition> conditions,
                                    float duration) {
    Controller::Transition t;
    t.to = std::move(state);
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

Controller* AnimTest::MakeController(std::vector<Controller::Parameter> parameters,
                                     std::vector<Controller::State> states,
                                     std::vector<Controller::Transition> anyState) {
    auto c = std::make_unique<Controller>();
    c->SetName("Ctrl");
    c->parameters = std::move(parameters);
    c->states = std::move(states);
    c->anyStateTransitions = std::move(anyState);
    // EXPECT and not ASSERT, since the fatal macros work only in functions that return void.
    EXPECT_EQ(c->CheckFields(), "");
    assets.push_back(std::move(c));
    return static_cast<Controller*>(assets.back().get());
}

engine::Animator& AnimTest::Animate(Controller* controller) {
    auto* animator = figure->AddComponent<engine::Animator>();
    animator->controller = controller;
    return *animator;
}

} // namespace anim_test
