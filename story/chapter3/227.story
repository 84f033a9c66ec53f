@1 park night | ore think chin sit y=-170 scale=0.85 | wide
[wait 0.5] [music 4]
@2 | ore wry scratch | close
ore: 靴の人が言うんだから、足だよな。\n……すまん、右足。\n濡れたままで、人前に出すけど。
@3 | gal grin | close
gal: お。わかってんじゃん。\n足に謝れるやつに、悪いやつはいないし。\nんじゃ、もらうよ。せーのっ。 [music off]
@4 | ore shock | close tilt | speed
ore: うわっ、落ちる落ちる！\n本体もついてくるから！ [shake 3 0.4]
@5 sky night | tilt
[fade]
-> 228
