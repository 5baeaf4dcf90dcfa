// Replaced by the beam core.
