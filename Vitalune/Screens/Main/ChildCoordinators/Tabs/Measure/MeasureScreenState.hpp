#pragma once
// The layout phase of the measure views that draw progress and the ECG trace.

enum class MeasureScreenState { default_, progress, fingerInstruction };
