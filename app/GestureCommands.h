#pragma once
// The script's touch gestures, each played frame by frame with touches (never mouse events, so that
// touch-reading and mouse-reading code see the same), and the wheel:
//   drag X1 Y1 X2 Y2 FRAMES    one finger down at (X1, Y1), moved in a straight line to (X2, Y2) over
//                              FRAMES frames, then lifted
//   pinch X Y FROM TO FRAMES   two fingers on a horizontal line through (X, Y), their distance going
//                              from FROM to TO over FRAMES frames, then lifted
//   twist X Y DEGREES FRAMES   two fingers 0.2 apart around (X, Y), turned by DEGREES
//                              (counter-clockwise on screen) over FRAMES frames, then lifted
//   wheel DELTA                the mouse at the centre of the screen, the wheel turned DELTA notches
//                              (up positive) for one frame
// Positions and distances are viewport units: 0..1 across the screen from the lower left. Each finger
// gesture takes FRAMES + 2 frames: the touch-down, the moves, the lift.

class ScriptRunner;

/// Adds the gesture commands to `runner`.
void DefineGestureCommands(ScriptRunner& runner);
