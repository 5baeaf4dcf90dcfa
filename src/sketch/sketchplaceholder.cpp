// Replaced by the sketch core.
