@1 black
[wait 0.5] [music 6]
[tap]
@2 black
…
@4 black
… [music off fade]
@5 black
…
@6 black
ore: … [effect SE_SHOCK] [shake 4 0.5]
@7 black
… [music 12]
@8 black
…
@9 black
…
@10 black
[music off fade] [fade]
-> 133
