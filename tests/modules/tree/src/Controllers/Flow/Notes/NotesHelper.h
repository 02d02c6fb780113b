#pragma once

class NotesHelper
{
};
