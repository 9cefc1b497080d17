#pragma once

// Registers the compiled-in pictures (":/images/..."). A resource in a static
// library is only linked when something names it, so the program and every test
// that loads a picture call this once before the first lookup.
void InitVelmoImages();
