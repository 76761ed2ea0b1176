#pragma once
// What kind of run this is and whether it has been asked to end. The desktop build is a player: it is
// never a mobile platform and is always playing. Editor mode is off unless a command-line switch or a
// test turns it on. Quit only records the request; the frame-loop driver reads QuitRequested() and
// ends the run after the frame, so a quit never cuts a frame short.
//
// The mode and the quit request belong to the current engine: a new engine is a player with no quit
// requested. With no engine the queries read that too, and the setters need one. Main thread only.

namespace engine {

/// The current engine's run mode and quit request.
class AppInfo {
public:
    /// True in editor mode; false (a player) unless SetEditorMode(true) was called.
    static bool IsEditor();
    /// Switches editor mode on or off.
    static void SetEditorMode(bool editor);
    /// Always false: this build runs on desktop Linux.
    static bool IsMobilePlatform();
    /// Always true: the player runs the game from its first frame to the last.
    static bool IsPlaying();

    /// Records a request to end the run.
    static void Quit();
    /// True once Quit() has been called.
    static bool QuitRequested();
};

} // namespace engine
