@1 black
[wait 0.5] [music 3]
@2 black
…
@3 black
… [music off fade]
@5 black
…
@6 black
ore: … [shake 2 0.3]
@7 black
…
@8 black
？？？: …
@9 black
… [music 21]
@10 black
…
@11 black
…
@12 black
[music off fade] [fade]
-> 5
