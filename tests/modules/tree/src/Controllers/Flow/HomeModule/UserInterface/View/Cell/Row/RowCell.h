#pragma once

class RowCell
{
};
