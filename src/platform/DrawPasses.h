#pragma once
// The passes over a recorded frame, run in this order. None changes a pixel of the frame, but for
// the merged dimmers (within one step of a channel).
#include <vector>

#include "platform/CoverageMask.h"
#include "platform/DrawList.h"

namespace platform::passes {

struct Output {
    int width = 0, height = 0;
    bool software = false;  // SDL's software renderer: its exact pixel rules are known
};

// Leaves out what shows nothing (no alpha, no size, outside the output or its clip, clear
// texels), turns stretched copies of one colour into fills and copies of opaque texels at full
// alpha into unblended ones, and sets every operation's bounds, opaque area and binary flag.
void analyse(DrawList& list, const Output& out);

// Leaves out what opaque operations drawn later cover wholly, and cuts fills down to the parts
// that still show.
void occlude(DrawList& list, const Output& out, CoverageMask& mask);

// Stacked dimmers (blended fills of one colour over the same rectangle, with nothing else drawn
// over that rectangle between them) become one fill of their combined alpha, where the software
// renderer's result stays within one step of a channel.
void mergeFills(DrawList& list, const Output& out);

// The one alpha that stands for fills of these channel colours at `alphas` (bottom first) over
// any pixel, or -1 when some pixel would come out more than one step away from drawing them all
// (the software renderer's blend).
int mergedAlpha(const std::vector<int>& colors, const std::vector<int>& alphas);

}  // namespace platform::passes
