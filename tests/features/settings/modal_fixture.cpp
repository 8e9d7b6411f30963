// The modal-dialog helpers of the shared control tests, built into this program as well.
#include "shared/controls/modal_fixture.cpp"
