#pragma once

class NotesDraft
{
};
