#pragma once

// A rectangle as fractions (0.0 to 1.0) of a picture.
struct VENormRect
{
    double x = 0.0;
    double y = 0.0;
    double width = 1.0;
    double height = 1.0;
};
