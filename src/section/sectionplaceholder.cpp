// Replaced by the section core.
