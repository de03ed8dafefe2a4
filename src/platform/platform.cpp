/*
 * The Platform destructor, defined out of line with default behaviour.
 */
#include "platform/platform.h"

Platform::~Platform() = default;
