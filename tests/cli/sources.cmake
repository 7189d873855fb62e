# Tests of frustik-cli (run the real executable).
