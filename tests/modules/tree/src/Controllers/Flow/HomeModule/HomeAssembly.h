#pragma once

class HomeAssembly
{
};
