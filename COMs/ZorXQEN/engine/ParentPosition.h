#pragma once

// The host window's place and state as last recorded, in twips: the engine's windows are placed beside it.
struct ParentPosition {
    double Top = 0, Left = 0, Width = 0, Height = 0;
    bool Visible = false, Maximized = false, Minimized = false;
};
