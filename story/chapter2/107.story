@1 black
[loading]
[music 2 fade] [fade]
@2 black
[tap]
[fade]
@3 black
[wait 0.3]
[music 6 fade] [fade]
@4 black
…
@5 black
…
@9 black
…
？？？: …
@7 black
…
@8 black
… [effect SE_GIWAKU2]
@9
…
[turning-point]
* … -> 108
* … -> 109
