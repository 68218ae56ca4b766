// The face's movements by state and how long each state lasts, by hero.
#include "play/FaceCS.h"

const char* const FaceCS::FACE_STATE[kStateCount] = {"normal", "dead", "lost", "smile"};

const float FaceCS::FACE_ANIMATIONTIME[kStateCount * Ninja::kTypeCount] = {
    // normal, dead, lost, smile
    1.0f,  5.0f, 0.67f, 1.0f,   // hero 1
    1.0f,  5.0f, 0.5f,  0.87f,  // hero 2
    0.78f, 5.0f, 0.9f,  1.0f,   // hero 3
    1.0f,  5.0f, 1.15f, 1.0f,   // hero 4
    1.0f,  5.0f, 1.32f, 1.0f,   // hero 5
};
