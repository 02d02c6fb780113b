#pragma once

class HomeInteractor
{
};
