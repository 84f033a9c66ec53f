@1 downtown night | ore wry point
[wait 0.5] [music off]
@2 station_front night | kano surprised | close
kano: ……貸してくれるの？\n[俺]くんの、ボールペン。
@3 | kano closed | close
kano: ありがとう。大切に使います。\nしおりひもは、ついてないけど。
@4 downtown night | ore wry scratch
ore: うん。開かないし、\n七月のことも、何も知らないけど。
@5 station_front night | tote ringing | focus
[effect SE_PHONE_CALL_KANO]
@6 | kano evasive | close
kano: ……鳴ってないよ。\nほら、わたしのスマホ、まっくらでしょ。
@7 | kano wry phone tote left | ore doubt right
kano: これはね、かばんの音。\nそういう、かばんなの。
@8 | tote ringing scale=1.15
ore: かばん、震えてるけど。\n出なくていいのか。
@9 | kano fluster run
kano: あっちで、なだめてくる！\nあしたのデート、遅れないでね！
@10 | kano away distant
[effect SE_DASH0] [fade]
@11 downtown night | ore sigh
ore: ……あれ、一本しかないんだけどな。 [music 17]
@12 | ore think chin | close | think
あそこまで白状している相手に、\nなぜ俺は、文房具を差し出したのか。\nしかも電話は、二台あった。
@13 station_front night | pocket diary
ポケットには、返しそびれた手帳と写真。\n差し引きすると、ペン一本で\nずいぶん重いものを買ってしまった。
[music off fade] [fade]
-> 306
