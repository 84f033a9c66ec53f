@1 sky night
[wait 0.1]
-> 307
